<?php
$x = 'kilo beta juliet beta alpha golf foxtrot beta golf lima gamma beta';
$x .= 'india beta lima juliet beta lima alpha gamma beta gamma';
$x .= 'juliet foxtrot delta kilo gamma foxtrot foxtrot foxtrot delta kilo delta foxtrot';
$x .= 'alpha delta gamma echo echo lima hotel foxtrot kilo india';
$x .= 'beta lima alpha gamma india gamma';
$x .= 'kilo lima foxtrot';
$x .= 'lima india hotel echo golf kilo';
$x .= 'golf echo lima gamma';
$x .= 'echo hotel india gamma foxtrot delta delta india lima foxtrot';
$x .= 'juliet india golf juliet';
$x .= 'alpha alpha lima delta juliet delta gamma gamma juliet golf';
$x .= 'juliet alpha india echo juliet lima delta beta kilo echo';
$x .= 'lima delta hotel beta juliet echo lima lima alpha foxtrot alpha';
$x .= 'alpha alpha delta';
$x .= 'foxtrot foxtrot india lima alpha delta hotel foxtrot golf juliet india kilo';
echo strlen($x);
