<?php
namespace Vendor\Pkg;
use Some\Other as O, Third;
const VERSION = '1.0';
namespace Inner { helper(); }
namespace { run(); }
