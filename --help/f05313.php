<?php
$x = 'delta gamma juliet';
$x .= 'gamma delta hotel echo foxtrot golf india';
$x .= 'beta delta beta juliet kilo';
$x .= 'lima india lima foxtrot alpha';
$x .= 'echo gamma juliet hotel golf lima';
$x .= 'alpha juliet beta hotel delta gamma';
$x .= 'alpha foxtrot foxtrot golf gamma kilo lima gamma gamma gamma delta beta';
$x .= 'juliet lima foxtrot beta';
$x .= 'kilo hotel beta beta hotel hotel lima';
$x .= 'beta gamma delta delta echo';
$x .= 'golf echo golf beta alpha gamma echo delta foxtrot golf';
$x .= 'india delta gamma echo lima juliet gamma';
echo strlen($x);
