<?php
$x = 'delta juliet lima hotel gamma lima golf delta juliet';
$x .= 'foxtrot beta delta beta hotel foxtrot echo gamma gamma delta foxtrot gamma';
$x .= 'delta lima gamma juliet golf';
$x .= 'kilo echo beta echo foxtrot';
$x .= 'golf juliet alpha golf lima beta juliet delta lima';
$x .= 'foxtrot juliet india golf';
$x .= 'india beta golf kilo foxtrot';
$x .= 'juliet lima hotel gamma golf lima kilo gamma hotel';
echo strlen($x);
