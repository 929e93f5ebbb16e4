<?php
$x = 'echo delta echo';
$x .= 'juliet echo kilo foxtrot foxtrot kilo golf delta beta';
$x .= 'alpha hotel beta delta beta golf';
$x .= 'gamma golf gamma india gamma lima delta hotel lima alpha golf';
$x .= 'lima kilo foxtrot hotel india foxtrot foxtrot beta juliet delta juliet delta';
$x .= 'delta delta juliet foxtrot delta lima';
echo strlen($x);
