<?php
$x = 'foxtrot golf lima delta golf';
$x .= 'alpha beta kilo hotel golf beta beta delta india';
$x .= 'alpha foxtrot echo juliet india lima';
$x .= 'india delta juliet alpha gamma hotel gamma foxtrot foxtrot foxtrot';
$x .= 'delta kilo foxtrot';
$x .= 'juliet lima alpha hotel golf lima';
$x .= 'gamma golf foxtrot gamma gamma india lima gamma alpha lima';
$x .= 'echo foxtrot delta india india gamma alpha delta echo alpha gamma india';
$x .= 'kilo lima golf lima';
echo strlen($x);
