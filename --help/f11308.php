<?php
$x = 'echo beta juliet juliet echo hotel hotel hotel hotel kilo beta alpha';
$x .= 'delta gamma lima delta juliet';
$x .= 'foxtrot kilo golf echo hotel gamma delta delta kilo kilo juliet';
$x .= 'juliet india foxtrot echo lima';
$x .= 'foxtrot gamma hotel juliet hotel echo juliet';
$x .= 'juliet hotel juliet kilo foxtrot kilo gamma';
$x .= 'beta alpha lima lima lima golf delta echo juliet foxtrot lima hotel';
$x .= 'delta hotel golf juliet hotel juliet lima kilo foxtrot lima';
$x .= 'lima golf juliet juliet foxtrot gamma india golf golf kilo juliet';
$x .= 'beta delta foxtrot hotel foxtrot';
$x .= 'juliet hotel alpha gamma golf hotel alpha alpha';
$x .= 'foxtrot echo beta';
$x .= 'kilo gamma kilo golf delta delta beta golf';
$x .= 'beta foxtrot golf echo';
echo strlen($x);
