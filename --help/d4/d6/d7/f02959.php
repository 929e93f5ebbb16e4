<?php
$x = 'kilo kilo alpha beta kilo beta golf kilo';
$x .= 'beta alpha beta';
$x .= 'golf foxtrot alpha beta delta lima india foxtrot';
$x .= 'foxtrot delta alpha foxtrot india foxtrot';
$x .= 'golf juliet hotel juliet echo hotel lima echo lima alpha gamma';
echo strlen($x);
