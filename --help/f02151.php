<?php
$x = 'echo foxtrot foxtrot hotel foxtrot kilo foxtrot';
$x .= 'juliet golf juliet hotel lima golf foxtrot golf gamma alpha golf alpha';
$x .= 'golf delta lima';
$x .= 'delta alpha beta alpha golf';
$x .= 'foxtrot beta foxtrot foxtrot india echo hotel delta lima lima';
$x .= 'foxtrot beta beta juliet lima';
$x .= 'india foxtrot india golf hotel beta alpha kilo lima alpha alpha echo';
$x .= 'india delta juliet foxtrot hotel';
$x .= 'foxtrot hotel india alpha foxtrot india juliet juliet gamma golf alpha';
$x .= 'beta kilo lima kilo echo alpha foxtrot foxtrot delta lima juliet echo';
echo strlen($x);
