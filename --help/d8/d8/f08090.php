<?php
$x = 'foxtrot gamma delta golf kilo golf';
$x .= 'golf echo foxtrot kilo juliet';
$x .= 'gamma golf delta alpha lima';
$x .= 'delta golf golf';
$x .= 'lima alpha golf india lima kilo juliet gamma foxtrot';
$x .= 'kilo echo hotel';
$x .= 'juliet lima golf hotel india hotel alpha juliet echo lima';
$x .= 'alpha foxtrot gamma alpha india golf';
$x .= 'delta hotel hotel lima';
$x .= 'golf echo foxtrot gamma kilo hotel kilo beta alpha';
$x .= 'lima foxtrot juliet echo lima golf echo';
echo strlen($x);
