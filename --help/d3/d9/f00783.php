<?php
$x = 'kilo beta india';
$x .= 'gamma kilo juliet beta beta juliet alpha lima india foxtrot hotel';
$x .= 'golf echo foxtrot foxtrot foxtrot foxtrot india gamma alpha foxtrot juliet alpha';
$x .= 'golf india kilo';
$x .= 'juliet golf india beta kilo lima alpha beta golf gamma foxtrot gamma';
echo strlen($x);
