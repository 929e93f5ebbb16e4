<?php
$x = 'india lima hotel juliet juliet hotel foxtrot lima kilo echo';
$x .= 'alpha juliet beta delta beta golf lima kilo hotel lima kilo';
$x .= 'kilo india foxtrot golf gamma foxtrot gamma india echo delta gamma alpha';
$x .= 'beta hotel golf hotel';
$x .= 'hotel lima alpha alpha india juliet foxtrot golf hotel india';
$x .= 'juliet alpha hotel lima juliet foxtrot india india lima';
echo strlen($x);
