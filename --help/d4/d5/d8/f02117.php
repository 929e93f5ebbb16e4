<?php
$x = 'juliet kilo alpha echo echo echo golf foxtrot lima kilo juliet';
$x .= 'india india hotel';
$x .= 'india india kilo';
$x .= 'beta foxtrot foxtrot beta hotel gamma hotel';
echo strlen($x);
