<?php
$x = 'echo india juliet kilo lima foxtrot golf lima foxtrot';
$x .= 'kilo lima lima delta';
$x .= 'india alpha gamma beta juliet';
$x .= 'juliet delta delta gamma delta golf lima';
$x .= 'juliet india beta lima echo';
$x .= 'gamma golf delta gamma beta golf kilo';
$x .= 'golf golf foxtrot foxtrot hotel hotel india hotel kilo';
$x .= 'kilo beta lima hotel';
echo strlen($x);
