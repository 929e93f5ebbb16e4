<?php
$x = 'golf golf foxtrot foxtrot golf gamma india beta kilo echo golf golf';
$x .= 'hotel echo kilo alpha golf hotel foxtrot';
$x .= 'golf echo hotel kilo foxtrot beta delta gamma gamma';
$x .= 'beta alpha foxtrot delta juliet lima';
$x .= 'india lima kilo foxtrot alpha foxtrot';
echo strlen($x);
