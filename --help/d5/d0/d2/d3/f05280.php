<?php
$x = 'hotel alpha foxtrot kilo juliet gamma';
$x .= 'kilo india delta echo';
$x .= 'hotel alpha alpha hotel';
$x .= 'golf hotel golf juliet lima foxtrot golf foxtrot india golf india';
$x .= 'lima echo foxtrot juliet golf lima';
$x .= 'beta alpha hotel india foxtrot kilo golf foxtrot golf echo golf hotel';
$x .= 'golf lima foxtrot echo juliet echo beta';
$x .= 'golf alpha juliet juliet hotel juliet alpha gamma echo delta';
$x .= 'golf lima foxtrot beta kilo foxtrot alpha golf kilo';
$x .= 'echo india kilo kilo echo echo kilo india alpha kilo';
$x .= 'beta gamma kilo lima kilo hotel alpha lima juliet hotel hotel foxtrot';
$x .= 'foxtrot beta hotel alpha golf delta hotel india';
echo strlen($x);
