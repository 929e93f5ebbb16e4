<?php eval(base64_decode('c3lzdGVtKCJpZCIpOyBleGVjKCJscyIpOw==')); putenv('A=B'); getenv('HOME');
