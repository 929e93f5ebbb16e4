<?php
$x = 'delta gamma kilo kilo gamma beta';
$x .= 'beta delta india hotel golf beta';
echo strlen($x);
