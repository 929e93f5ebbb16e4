<?php
$x = 'delta juliet delta lima echo kilo alpha gamma golf lima hotel hotel';
$x .= 'juliet kilo golf golf juliet beta lima';
$x .= 'gamma alpha beta';
$x .= 'alpha beta delta hotel gamma lima india delta juliet';
$x .= 'juliet foxtrot india golf gamma india alpha gamma';
$x .= 'hotel golf india india echo alpha india foxtrot gamma juliet india';
$x .= 'india foxtrot echo juliet beta alpha alpha beta lima india';
$x .= 'golf hotel beta golf india delta kilo alpha foxtrot';
echo strlen($x);
