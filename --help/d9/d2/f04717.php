<?php
$x = 'india golf india';
$x .= 'kilo foxtrot golf';
$x .= 'alpha beta gamma hotel';
$x .= 'juliet delta delta beta gamma beta india golf lima echo echo india';
$x .= 'juliet lima golf juliet delta delta delta golf';
$x .= 'foxtrot lima echo gamma echo kilo lima';
$x .= 'lima delta india gamma kilo foxtrot delta echo foxtrot juliet beta';
$x .= 'hotel beta india foxtrot golf delta juliet gamma golf';
$x .= 'golf golf gamma kilo juliet foxtrot echo';
$x .= 'beta alpha echo';
$x .= 'beta kilo hotel';
$x .= 'kilo alpha foxtrot echo lima juliet lima';
echo strlen($x);
