#pragma once

// The XML document model of every stored file: documents, nodes, attributes, their typed
// text forms, the writer and the reader.
#include "EBladPliku.h"
#include "TNodeType.h"
#include "TvxXML.h"
#include "TvxXMLAttr.h"
#include "TvxXMLAttrs.h"
#include "TvxXMLNode.h"
#include "TvxXMLTekst.h"
