<?php
$x = 'kilo india lima delta hotel alpha';
$x .= 'alpha juliet gamma juliet delta echo hotel golf hotel foxtrot gamma';
$x .= 'alpha gamma alpha foxtrot gamma juliet foxtrot golf';
$x .= 'golf juliet india gamma beta hotel hotel echo';
$x .= 'golf golf gamma juliet hotel gamma kilo foxtrot india lima';
$x .= 'beta hotel echo beta gamma india hotel lima alpha';
$x .= 'foxtrot echo foxtrot india';
echo strlen($x);
