<?php
if ($a) f(); elseif ($b) g(); else h();
if ($a) { f(); } else if ($b) { g(); } else { h(); }
if ($a): f(); else if ($b): g(); else: h(); endif;
if ($a): f(); else h(); endif;
