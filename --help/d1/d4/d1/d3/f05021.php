<?php
$x = 'lima alpha foxtrot';
$x .= 'hotel golf delta juliet juliet alpha lima juliet foxtrot foxtrot';
$x .= 'india gamma hotel foxtrot alpha beta lima alpha';
$x .= 'foxtrot gamma beta kilo hotel gamma gamma kilo';
$x .= 'hotel india lima';
$x .= 'kilo foxtrot india kilo kilo juliet beta';
$x .= 'juliet delta hotel';
echo strlen($x);
