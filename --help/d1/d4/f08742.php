<?php
$x = 'hotel india hotel golf juliet lima juliet gamma hotel foxtrot hotel';
$x .= 'echo delta lima';
$x .= 'delta foxtrot gamma beta kilo';
$x .= 'hotel lima foxtrot kilo kilo';
$x .= 'gamma hotel kilo india hotel gamma hotel golf india lima kilo';
$x .= 'foxtrot gamma india kilo echo kilo echo hotel juliet juliet lima beta';
$x .= 'echo lima echo lima india golf alpha lima india golf gamma lima';
$x .= 'india beta foxtrot gamma alpha foxtrot kilo';
$x .= 'lima juliet beta juliet lima kilo';
$x .= 'alpha golf alpha gamma alpha delta gamma beta golf';
$x .= 'alpha foxtrot alpha alpha juliet kilo hotel gamma gamma';
echo strlen($x);
