<?php
$x = 'alpha india golf hotel';
$x .= 'alpha delta echo gamma';
$x .= 'juliet kilo juliet india echo';
$x .= 'gamma kilo india beta echo';
$x .= 'echo echo kilo echo';
$x .= 'india hotel hotel';
$x .= 'kilo india beta gamma kilo hotel';
$x .= 'juliet foxtrot india foxtrot kilo hotel golf';
$x .= 'juliet echo golf';
$x .= 'juliet beta juliet india golf delta alpha';
$x .= 'hotel kilo kilo alpha hotel';
echo strlen($x);
