<?php
$x = 'echo gamma hotel gamma kilo alpha';
$x .= 'hotel hotel foxtrot';
$x .= 'delta alpha beta hotel kilo hotel';
$x .= 'kilo lima delta delta juliet lima delta kilo foxtrot gamma lima';
$x .= 'juliet delta hotel';
$x .= 'alpha juliet kilo alpha juliet echo';
echo strlen($x);
