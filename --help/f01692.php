<?php
$x = 'hotel india delta';
$x .= 'golf echo kilo lima lima golf';
$x .= 'gamma hotel gamma gamma';
$x .= 'india kilo delta juliet';
$x .= 'india india gamma juliet alpha';
$x .= 'echo hotel india gamma delta beta beta';
$x .= 'golf echo hotel juliet lima foxtrot hotel gamma hotel kilo gamma juliet';
$x .= 'hotel juliet foxtrot foxtrot foxtrot juliet beta golf delta delta foxtrot echo';
$x .= 'delta india golf';
echo strlen($x);
