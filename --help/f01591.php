<?php
$x = 'kilo hotel foxtrot juliet juliet kilo';
$x .= 'foxtrot lima hotel juliet';
$x .= 'foxtrot india lima';
$x .= 'lima juliet juliet delta gamma hotel';
$x .= 'gamma kilo lima gamma india alpha foxtrot echo hotel hotel';
$x .= 'hotel foxtrot delta india lima foxtrot';
$x .= 'echo echo delta';
$x .= 'hotel juliet golf';
$x .= 'juliet kilo gamma beta beta echo';
$x .= 'lima india alpha lima foxtrot juliet foxtrot';
$x .= 'gamma delta gamma';
$x .= 'echo golf foxtrot gamma';
$x .= 'hotel foxtrot delta foxtrot';
$x .= 'gamma alpha juliet beta gamma foxtrot';
$x .= 'delta delta gamma juliet gamma';
$x .= 'india beta golf india foxtrot hotel juliet echo india india';
echo strlen($x);
