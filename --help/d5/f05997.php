<?php
$x = 'juliet delta hotel golf gamma gamma alpha delta';
$x .= 'india foxtrot juliet';
$x .= 'alpha delta foxtrot delta kilo kilo echo india';
$x .= 'kilo kilo lima golf foxtrot gamma alpha juliet';
$x .= 'gamma kilo kilo lima hotel india india golf lima gamma';
$x .= 'beta delta foxtrot alpha gamma delta india juliet foxtrot golf hotel';
$x .= 'india echo kilo juliet';
$x .= 'gamma gamma hotel hotel kilo echo kilo juliet echo golf beta foxtrot';
echo strlen($x);
