<?php
$x = 'delta alpha kilo hotel echo india delta alpha';
$x .= 'alpha echo gamma india';
$x .= 'hotel hotel india echo beta foxtrot echo echo delta juliet hotel';
$x .= 'beta gamma gamma foxtrot golf lima alpha kilo';
$x .= 'delta beta juliet';
$x .= 'foxtrot juliet lima juliet echo gamma golf foxtrot hotel gamma foxtrot kilo';
$x .= 'delta echo beta lima lima';
$x .= 'alpha echo foxtrot golf gamma echo alpha foxtrot hotel beta lima alpha';
$x .= 'foxtrot golf hotel india hotel hotel lima delta';
$x .= 'gamma juliet beta echo delta delta delta alpha delta echo';
$x .= 'india foxtrot alpha';
$x .= 'kilo foxtrot foxtrot kilo beta india juliet beta hotel lima kilo golf';
$x .= 'echo foxtrot gamma';
$x .= 'beta india lima hotel golf alpha echo';
$x .= 'beta hotel alpha foxtrot echo echo echo echo juliet hotel';
$x .= 'delta gamma golf alpha beta alpha';
echo strlen($x);
