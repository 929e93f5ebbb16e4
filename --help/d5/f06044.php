<?php
$x = 'echo alpha golf foxtrot';
$x .= 'foxtrot beta beta alpha gamma';
$x .= 'beta juliet golf juliet alpha lima lima alpha hotel foxtrot golf';
$x .= 'beta india hotel';
$x .= 'beta juliet beta alpha golf beta alpha kilo juliet delta';
$x .= 'gamma gamma kilo beta foxtrot golf india golf foxtrot';
$x .= 'foxtrot gamma alpha alpha india hotel foxtrot golf kilo lima juliet';
$x .= 'gamma kilo foxtrot juliet';
$x .= 'echo hotel india foxtrot alpha gamma india hotel golf';
$x .= 'echo juliet lima lima gamma';
$x .= 'alpha juliet golf lima alpha';
echo strlen($x);
