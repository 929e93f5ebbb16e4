<?php
$x = 'india delta echo delta lima hotel kilo kilo lima';
$x .= 'gamma juliet hotel foxtrot beta hotel hotel foxtrot echo delta';
$x .= 'india india alpha alpha golf beta lima';
$x .= 'delta beta lima kilo alpha';
$x .= 'beta hotel golf delta delta alpha gamma foxtrot india hotel kilo echo';
echo strlen($x);
