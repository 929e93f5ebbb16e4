<?php
$x = 'beta foxtrot alpha alpha lima golf alpha alpha echo juliet hotel echo';
$x .= 'juliet india lima foxtrot alpha juliet foxtrot beta juliet gamma beta echo';
$x .= 'alpha lima india india hotel';
$x .= 'gamma delta gamma delta hotel beta india kilo beta india foxtrot';
$x .= 'foxtrot echo kilo';
$x .= 'alpha alpha hotel lima india';
$x .= 'india hotel india foxtrot echo kilo india juliet delta';
$x .= 'delta alpha kilo';
$x .= 'gamma juliet delta';
$x .= 'delta juliet alpha echo alpha gamma golf lima';
$x .= 'alpha kilo kilo hotel beta kilo india gamma hotel echo';
$x .= 'beta kilo echo alpha beta delta hotel gamma india kilo foxtrot echo';
$x .= 'beta kilo juliet lima beta juliet echo';
$x .= 'beta hotel gamma alpha kilo';
$x .= 'gamma hotel lima delta hotel beta delta lima';
$x .= 'delta alpha foxtrot foxtrot alpha golf';
echo strlen($x);
