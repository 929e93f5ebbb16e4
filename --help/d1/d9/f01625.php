<?php
$x = 'golf foxtrot echo lima lima lima';
$x .= 'alpha hotel lima juliet';
$x .= 'foxtrot delta gamma delta beta';
$x .= 'hotel india delta delta alpha';
$x .= 'delta india hotel hotel';
$x .= 'hotel hotel gamma';
$x .= 'golf juliet beta kilo beta delta beta gamma kilo';
$x .= 'golf kilo echo hotel';
$x .= 'golf kilo juliet beta foxtrot beta foxtrot';
echo strlen($x);
