<?php
$x = 'beta golf lima beta';
$x .= 'echo echo foxtrot gamma foxtrot india india golf';
$x .= 'hotel golf alpha kilo foxtrot';
$x .= 'alpha beta lima beta hotel';
$x .= 'beta india hotel alpha lima kilo juliet lima gamma india echo';
$x .= 'beta foxtrot alpha foxtrot';
$x .= 'gamma delta beta echo delta kilo gamma alpha';
$x .= 'hotel lima beta foxtrot golf alpha kilo golf delta alpha alpha';
echo strlen($x);
