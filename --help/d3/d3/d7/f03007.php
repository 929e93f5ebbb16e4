<?php
$x = 'foxtrot echo lima';
$x .= 'hotel juliet golf juliet beta hotel gamma echo golf gamma alpha delta';
$x .= 'delta echo gamma';
$x .= 'golf juliet beta kilo hotel';
echo strlen($x);
