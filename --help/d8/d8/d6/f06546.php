<?php
$x = 'delta foxtrot india echo echo hotel';
$x .= 'delta juliet juliet golf beta echo echo india lima';
$x .= 'echo hotel lima foxtrot alpha gamma';
$x .= 'beta beta delta beta foxtrot gamma golf foxtrot india gamma delta alpha';
$x .= 'india golf golf beta juliet foxtrot kilo beta alpha gamma golf hotel';
$x .= 'delta delta delta echo';
$x .= 'echo lima juliet';
$x .= 'kilo foxtrot juliet hotel lima kilo';
$x .= 'foxtrot alpha lima hotel kilo echo kilo';
$x .= 'golf echo delta delta lima hotel gamma foxtrot kilo kilo';
$x .= 'beta golf echo kilo';
echo strlen($x);
