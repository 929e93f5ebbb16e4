<?php
$x = 'india golf golf';
$x .= 'kilo foxtrot echo lima alpha gamma hotel lima echo';
$x .= 'delta india alpha gamma echo delta foxtrot';
$x .= 'lima delta india gamma kilo lima echo echo hotel kilo hotel hotel';
$x .= 'lima alpha beta alpha juliet delta juliet hotel gamma';
$x .= 'alpha alpha beta echo beta india foxtrot juliet echo delta foxtrot gamma';
$x .= 'alpha kilo foxtrot beta juliet gamma delta';
$x .= 'hotel lima delta delta';
$x .= 'beta gamma hotel india juliet beta foxtrot golf golf gamma juliet gamma';
$x .= 'india alpha golf india';
$x .= 'foxtrot gamma delta juliet kilo foxtrot golf';
echo strlen($x);
