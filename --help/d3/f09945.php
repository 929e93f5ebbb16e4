<?php
$x = 'alpha beta foxtrot india gamma kilo hotel golf lima beta echo gamma';
$x .= 'juliet lima hotel kilo foxtrot foxtrot golf alpha foxtrot alpha kilo';
$x .= 'kilo gamma delta foxtrot juliet alpha hotel';
echo strlen($x);
