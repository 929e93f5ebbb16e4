<?php
$x = 'golf lima india kilo alpha india hotel kilo juliet';
$x .= 'alpha lima hotel gamma beta foxtrot foxtrot';
echo strlen($x);
