<?php
$x = 'echo juliet delta delta alpha alpha golf kilo';
$x .= 'hotel lima juliet alpha india golf hotel';
$x .= 'kilo beta golf';
$x .= 'echo gamma foxtrot gamma juliet lima golf beta';
$x .= 'delta gamma golf juliet gamma lima delta hotel golf';
$x .= 'golf kilo juliet echo beta golf lima lima delta beta hotel gamma';
$x .= 'juliet hotel india echo beta golf';
$x .= 'lima lima foxtrot';
$x .= 'gamma alpha hotel hotel lima kilo';
$x .= 'lima lima lima lima beta hotel';
$x .= 'echo echo delta';
$x .= 'kilo hotel lima juliet echo alpha foxtrot india echo echo delta india';
echo strlen($x);
