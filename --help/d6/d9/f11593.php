<?php
$x = 'golf beta echo kilo gamma kilo juliet echo echo';
$x .= 'gamma delta beta delta india alpha alpha echo hotel echo';
$x .= 'hotel foxtrot echo beta beta kilo lima golf echo kilo foxtrot kilo';
echo strlen($x);
