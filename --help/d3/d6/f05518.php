<?php
$x = 'juliet golf echo';
$x .= 'echo juliet foxtrot lima alpha foxtrot echo alpha hotel juliet';
$x .= 'alpha echo gamma echo foxtrot beta echo foxtrot golf juliet';
$x .= 'golf india gamma echo hotel juliet';
$x .= 'delta kilo golf gamma hotel foxtrot beta delta india gamma';
$x .= 'echo gamma golf echo beta alpha lima';
$x .= 'india beta golf lima echo foxtrot foxtrot echo india lima foxtrot';
echo strlen($x);
