<?php
$x = 'foxtrot gamma alpha alpha juliet india golf lima hotel hotel';
$x .= 'juliet kilo alpha alpha';
$x .= 'india beta echo gamma juliet hotel hotel alpha';
echo strlen($x);
