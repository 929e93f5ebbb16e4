<?php
$x = 'kilo alpha beta juliet golf gamma delta beta lima';
$x .= 'hotel foxtrot golf beta lima alpha alpha foxtrot juliet kilo';
$x .= 'golf lima delta india india echo alpha delta alpha hotel kilo lima';
$x .= 'echo golf lima echo kilo beta juliet gamma lima echo';
$x .= 'delta delta delta golf hotel kilo india gamma foxtrot golf';
$x .= 'kilo juliet echo gamma kilo foxtrot gamma';
$x .= 'hotel golf beta hotel juliet hotel gamma juliet';
$x .= 'gamma foxtrot echo beta alpha';
$x .= 'alpha lima echo alpha foxtrot foxtrot golf';
$x .= 'echo alpha delta beta india lima hotel beta beta hotel';
$x .= 'juliet alpha beta echo alpha delta beta echo';
$x .= 'foxtrot juliet golf india';
$x .= 'golf beta golf juliet golf juliet golf hotel alpha alpha';
$x .= 'beta gamma kilo alpha gamma hotel alpha delta';
$x .= 'alpha foxtrot echo lima hotel india hotel echo alpha gamma';
$x .= 'juliet beta foxtrot beta india echo echo';
echo strlen($x);
