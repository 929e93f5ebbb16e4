<?php
$x = 'golf hotel gamma';
$x .= 'echo echo beta lima echo juliet delta echo';
$x .= 'echo gamma alpha lima lima beta lima india kilo delta lima';
$x .= 'hotel echo india golf juliet beta';
$x .= 'india juliet delta gamma foxtrot';
$x .= 'india beta beta beta lima india foxtrot beta delta beta india';
echo strlen($x);
