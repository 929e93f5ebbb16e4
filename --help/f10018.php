<?php
$x = 'lima lima alpha lima gamma gamma foxtrot delta';
$x .= 'echo delta alpha juliet india';
$x .= 'echo gamma golf gamma golf lima';
$x .= 'beta hotel lima echo';
$x .= 'hotel foxtrot beta echo gamma golf lima lima kilo alpha';
$x .= 'india lima hotel gamma';
$x .= 'alpha gamma juliet beta delta juliet india hotel lima';
$x .= 'hotel hotel juliet juliet beta kilo';
echo strlen($x);
