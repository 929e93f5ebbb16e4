<?php
$x = 'alpha beta delta foxtrot india kilo echo hotel';
$x .= 'gamma golf juliet kilo gamma lima';
$x .= 'echo delta delta echo hotel echo gamma india lima delta delta';
$x .= 'lima lima lima golf hotel india gamma golf hotel beta gamma echo';
$x .= 'juliet beta lima kilo juliet';
$x .= 'lima gamma delta golf lima foxtrot golf hotel hotel';
$x .= 'lima alpha foxtrot lima hotel india gamma beta alpha foxtrot delta lima';
echo strlen($x);
