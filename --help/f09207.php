<?php
$x = 'india kilo lima';
$x .= 'gamma hotel alpha kilo echo foxtrot india kilo hotel';
$x .= 'india juliet beta india';
$x .= 'golf gamma hotel delta gamma india golf juliet';
$x .= 'alpha echo alpha echo';
$x .= 'golf hotel hotel juliet delta';
$x .= 'echo hotel golf beta hotel golf gamma beta';
$x .= 'juliet foxtrot foxtrot beta gamma kilo kilo beta delta india echo';
$x .= 'alpha juliet foxtrot india';
$x .= 'beta echo gamma gamma beta beta juliet hotel gamma';
$x .= 'delta gamma kilo golf hotel india echo golf lima';
$x .= 'lima foxtrot kilo echo';
$x .= 'delta lima kilo juliet juliet kilo beta gamma lima india';
$x .= 'kilo lima foxtrot golf golf';
$x .= 'juliet kilo kilo';
$x .= 'alpha lima kilo';
echo strlen($x);
