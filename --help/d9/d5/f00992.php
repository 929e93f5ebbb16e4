<?php
$x = 'foxtrot foxtrot gamma hotel gamma';
$x .= 'india hotel golf beta juliet';
$x .= 'juliet beta juliet';
$x .= 'india alpha alpha india india delta echo hotel lima lima kilo';
$x .= 'juliet lima kilo foxtrot hotel echo';
$x .= 'delta hotel hotel';
$x .= 'gamma delta foxtrot lima kilo golf';
$x .= 'golf echo lima alpha lima gamma hotel golf';
$x .= 'alpha echo gamma gamma delta juliet juliet juliet delta hotel beta';
$x .= 'gamma foxtrot echo golf india foxtrot echo alpha';
$x .= 'beta echo kilo kilo kilo delta juliet golf hotel gamma hotel gamma';
echo strlen($x);
