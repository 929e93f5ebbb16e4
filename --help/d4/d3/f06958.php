<?php
$x = 'delta hotel foxtrot golf india kilo juliet';
$x .= 'alpha alpha golf hotel gamma lima kilo juliet echo';
$x .= 'foxtrot gamma juliet delta india gamma golf juliet beta';
$x .= 'hotel foxtrot india hotel kilo kilo gamma';
echo strlen($x);
