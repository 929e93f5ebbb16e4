<?php
$x = 'lima alpha echo';
$x .= 'gamma echo golf golf echo golf kilo echo';
$x .= 'gamma lima kilo beta';
$x .= 'echo delta juliet kilo gamma alpha echo golf echo';
$x .= 'india india beta';
$x .= 'foxtrot hotel alpha juliet lima india juliet delta gamma foxtrot juliet';
$x .= 'juliet beta juliet echo golf echo echo india hotel';
$x .= 'echo golf echo kilo gamma gamma kilo alpha';
$x .= 'golf echo juliet gamma';
$x .= 'hotel lima gamma delta hotel kilo';
echo strlen($x);
