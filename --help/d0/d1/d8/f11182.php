<?php
$x = 'hotel alpha beta alpha golf alpha hotel gamma gamma kilo kilo';
$x .= 'juliet india golf golf hotel';
$x .= 'golf alpha hotel lima kilo echo';
echo strlen($x);
