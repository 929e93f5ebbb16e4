<?php
$x = 'alpha india beta';
$x .= 'india gamma delta gamma kilo foxtrot india golf lima hotel foxtrot echo';
$x .= 'kilo alpha beta juliet delta hotel beta hotel foxtrot juliet juliet alpha';
echo strlen($x);
